// Default key table, controller presets and the names of keys and buttons.
#include <cstring>

#include "fe_input.h"

namespace {

// Turns a preset number into complete bindings and gives codes their display names.
// fe_input_apply_preset walks the profile's controls, looks each id up in the key table and in the
// chosen preset, and writes both results at the control's own index. The tables are constant, so
// nothing has to be set up first, and bad indexes and codes fall back to the first preset or a
// placeholder name.
struct DefaultKeys {
    const char* id;
    int32_t key1, key2;
};

const DefaultKeys DEFAULT_KEYS[] = {
    {"up", SDL_SCANCODE_UP, SDL_SCANCODE_W},
    {"down", SDL_SCANCODE_DOWN, SDL_SCANCODE_S},
    {"left", SDL_SCANCODE_LEFT, SDL_SCANCODE_A},
    {"right", SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
    {"btn1", SDL_SCANCODE_Z, SDL_SCANCODE_J},
    {"btn2", SDL_SCANCODE_X, SDL_SCANCODE_K},
    {"btn3", SDL_SCANCODE_C, SDL_SCANCODE_L},
    {"btn4", SDL_SCANCODE_V, SDL_SCANCODE_I},
    {"btn5", SDL_SCANCODE_B, 0},
    {"btn6", SDL_SCANCODE_N, 0},
    {"btn7", SDL_SCANCODE_M, 0},
    {"btn8", SDL_SCANCODE_COMMA, 0},
    {"start", SDL_SCANCODE_RETURN, SDL_SCANCODE_1},
    {"coin", SDL_SCANCODE_5, SDL_SCANCODE_RSHIFT},
    {"service", SDL_SCANCODE_F2, 0},
};

constexpr int32_t A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B,
                  X = SDL_CONTROLLER_BUTTON_X, Y = SDL_CONTROLLER_BUTTON_Y,
                  LB = SDL_CONTROLLER_BUTTON_LEFTSHOULDER, RB = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;

struct Preset {
    const char* name;
    int32_t buttons[8];  // btn1 ... btn8
};

const Preset PRESETS[] = {
    {"Standard (A shot, B bomb, X button 3)", {A, B, X, Y, LB, RB, PAD_LT, PAD_RT}},
    {"Arcade (X shot, Y bomb, B button 3)", {X, Y, B, A, LB, RB, PAD_LT, PAD_RT}},
    {"Triggers (RT shot, LT bomb, A button 3)", {PAD_RT, PAD_LT, A, B, X, Y, LB, RB}},
};
// Taken from the table itself, so a preset added there passes the range checks without another
// edit.
constexpr int32_t PRESET_COUNT = sizeof PRESETS / sizeof PRESETS[0];

// Indexed directly by SDL button number, so the order must stay that of SDL's controller buttons.
const char* const PAD_BUTTON_NAMES[FE_PAD_BUTTON_COUNT] = {
    "A",    "B",      "X",      "Y",       "Back",    "Guide",   "Start",
    "L-Stick", "R-Stick", "LB", "RB",      "D-Up",    "D-Down",  "D-Left",
    "D-Right", "Misc", "Paddle1", "Paddle2", "Paddle3", "Paddle4", "Touchpad",
};

// "btn3" gives '3' - '1' = 2, the third button of the preset. "btn10" fails the test on id[4] and
// gets -1, as the directions do.
int32_t preset_pad(const Preset& p, const char* id) {
    if (std::strncmp(id, "btn", 3) == 0 && id[3] >= '1' && id[3] <= '8' && id[4] == 0)
        return p.buttons[id[3] - '1'];
    if (std::strcmp(id, "start") == 0) return SDL_CONTROLLER_BUTTON_START;
    if (std::strcmp(id, "coin") == 0) return SDL_CONTROLLER_BUTTON_BACK;
    return -1;
}

}  // namespace

void fe_input_apply_preset(const GameProfile* profile, InputBindings* bindings, int32_t preset) {
    if (preset < 0 || preset >= PRESET_COUNT) preset = 0;
    bindings->preset = preset;
    if (!profile) return;
    for (int j = 0; j < profile->control_count && j < FE_MAX_CONTROLS; ++j) {
        const char* id = profile->controls[j].id;
        // Cleared first, so a control whose id is not in the table ends with no keys instead of
        // its old ones.
        bindings->keys[j] = {0, 0};
        for (const DefaultKeys& k : DEFAULT_KEYS)
            if (std::strcmp(k.id, id) == 0) bindings->keys[j] = {k.key1, k.key2};
        bindings->pad[j] = preset_pad(PRESETS[preset], id);
    }
}

int32_t fe_input_preset_count() { return PRESET_COUNT; }

const char* fe_input_preset_name(int32_t index) {
    if (index < 0 || index >= PRESET_COUNT) index = 0;
    return PRESETS[index].name;
}

const char* fe_key_name(int32_t scancode) {
    if (scancode == 0) return "-";
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return "?";
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    return name && name[0] ? name : "?";
}

const char* fe_pad_button_name(int32_t code) {
    // The triggers come before the range test: 100 and 101 lie beyond the 21 names and would show
    // as "?".
    if (code == PAD_LT) return "LT";
    if (code == PAD_RT) return "RT";
    if (code < 0) return "-";
    if (code >= FE_PAD_BUTTON_COUNT) return "?";
    return PAD_BUTTON_NAMES[code];
}
