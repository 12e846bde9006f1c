// Keyboard and game-controller input: the two input words the game reads each frame,
// the queue of UI commands the menus consume, controller slots with hot-plug, presets,
// rebinding capture and the names shown for keys and buttons. One module, main thread.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_profile.h"

// UI commands; 0 is no command.
constexpr int32_t UI_UP = 1, UI_DOWN = 2, UI_LEFT = 3, UI_RIGHT = 4, UI_OK = 5, UI_BACK = 6,
                  UI_PAGE_UP = 7, UI_PAGE_DOWN = 8, UI_MENU = 9, UI_X = 10, UI_Y = 11;

// Controller binding codes beyond the SDL button numbers (0-20); -1 is none.
constexpr int32_t PAD_LT = 100, PAD_RT = 101;
constexpr int32_t FE_PAD_BUTTON_COUNT = 21;

constexpr int FE_MAX_PADS = 4;
constexpr int FE_UI_QUEUE_SIZE = 64;  // holds 63 commands: one slot tells full from empty

// Navigation bits of fe_nav_held and of direction reads.
constexpr uint32_t FE_NAV_UP = 1, FE_NAV_DOWN = 2, FE_NAV_LEFT = 4, FE_NAV_RIGHT = 8;

struct KeyBinding {
    int32_t key1;  // SDL scancodes; 0 = none
    int32_t key2;
};

// One entry per profile control, by index into the profile's controls.
struct InputBindings {
    KeyBinding keys[FE_MAX_CONTROLS];
    int32_t pad[FE_MAX_CONTROLS];  // SDL button, PAD_LT, PAD_RT or -1
    float deadzone;                // stick dead zone for the input words
    int32_t menu_pad;              // button that opens the menu; -1 = Guide, or Back+Start
    int32_t preset;
};

// What the input words need of one controller, read at one moment.
struct PadSnapshot {
    int32_t present;
    int16_t left_x, left_y;                  // left stick axes
    int16_t trigger_left, trigger_right;
    uint8_t buttons[FE_PAD_BUTTON_COUNT];    // 1 = held
};

// --- source and presets ----------------------------------------------------------
void fe_input_set_source(const GameProfile* profile, InputBindings* bindings);
void fe_input_apply_preset(const GameProfile* profile, InputBindings* bindings, int32_t preset);
int32_t fe_input_preset_count();
const char* fe_input_preset_name(int32_t index);

// --- input words -----------------------------------------------------------------
// Direction bits of a stick position (axes divided by 32767) under dead zone d.
uint32_t fe_stick_directions(float x, float y, float deadzone);
// Stick and D-pad direction bits of a snapshot.
uint32_t fe_snapshot_directions(const PadSnapshot* pad, float deadzone);
void fe_pad_snapshot(SDL_GameController* controller, PadSnapshot* out);
uint32_t fe_pad_directions(SDL_GameController* controller, float deadzone);
// Both input words from a keyboard state (key_count entries, 1 = held) and the
// controllers of player 1 and 2. Codes outside their tables count as unbound.
void fe_input_words(const GameProfile* profile, const InputBindings* bindings,
                    const uint8_t* keyboard, int key_count, const PadSnapshot pads[2],
                    uint32_t words[2]);
void fe_input_read(uint32_t words[2]);  // needs a source
void fe_input_peek(uint32_t words[2]);  // 0 and 0 without a source
// The words the game gets: 1 and zeros while suppressed, else 0 and the words less the
// bits still held from before suppression ended.
int fe_input_live(uint32_t words[2]);
void fe_input_suppress(int on);

// --- UI commands and navigation --------------------------------------------------
int32_t fe_ui_command_pop();
int fe_input_menu_requested();  // read and cleared
void fe_nav_poll();
// The auto-repeat step of fe_nav_poll for the held bits at time now (milliseconds).
void fe_nav_step(uint32_t held, uint32_t now);
uint32_t fe_nav_held();

// --- events and controllers ------------------------------------------------------
void fe_input_event(const SDL_Event* event);
void fe_controllers_open();
void fe_controllers_close();
int fe_controller_count();
const char* fe_controller_name(int n);
// The n-th open controller in slot order, or none.
SDL_GameController* fe_controller_nth(int n);
// Hot-plug: open the device at index into the first free slot (closing it again when
// it is already open or all slots are taken); close the one with the instance id.
void fe_controller_added(int device_index);
void fe_controller_removed(SDL_JoystickID instance_id);

// --- rebinding capture -----------------------------------------------------------
void fe_input_capture_begin();
int fe_input_capture_take(int32_t* kind, int32_t* code);  // kind 0 keyboard, 1 controller
// Ends a capture without taking anything (a menu left while it waited for a key).
void fe_input_capture_cancel();
int fe_input_rebinding_active();

// --- names -----------------------------------------------------------------------
const char* fe_key_name(int32_t scancode);
const char* fe_pad_button_name(int32_t code);
