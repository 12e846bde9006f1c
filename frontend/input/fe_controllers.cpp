// Open game controllers in four slots with hot-plug, and the direction bits of sticks
// and D-pads.
#include <cmath>

#include "fe_input.h"

// fe_pad_snapshot casts each index below FE_PAD_BUTTON_COUNT to an SDL button, so the two counts
// must agree.
static_assert(SDL_CONTROLLER_BUTTON_MAX == FE_PAD_BUTTON_COUNT, "binding codes are SDL buttons");

namespace {

struct PadSlot {
    SDL_GameController* controller;  // none = empty slot
    SDL_JoystickID instance_id;
};

PadSlot slots[FE_MAX_PADS];

}  // namespace

// The device is opened before the duplicate check because its instance id is read from the open
// controller. A pad reported both by the start-up scan and by an added event thus keeps one slot.
void fe_controller_added(int device_index) {
    SDL_GameController* c = SDL_GameControllerOpen(device_index);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    for (const PadSlot& s : slots)
        if (s.controller && s.instance_id == id) {
            // Opening an open device hands out the same controller once more.
            SDL_GameControllerClose(c);
            return;
        }
    // The first free slot is taken, so a pad plugged in after another was removed fills that gap
    // and the remaining pads stay where they are.
    for (PadSlot& s : slots)
        if (!s.controller) {
            s = {c, id};
            return;
        }
    // All slots are in use: the new pad is closed again and ignored.
    SDL_GameControllerClose(c);
}

// Takes the instance id, which stays with a device while it is connected, unlike the device index
// fe_controller_added receives. An id held by no slot changes nothing.
void fe_controller_removed(SDL_JoystickID instance_id) {
    for (PadSlot& s : slots)
        if (s.controller && s.instance_id == instance_id) {
            SDL_GameControllerClose(s.controller);
            s = {nullptr, 0};
        }
}

void fe_controllers_open() {
    SDL_GameControllerEventState(SDL_ENABLE);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) fe_controller_added(i);
}

void fe_controllers_close() {
    for (PadSlot& s : slots) {
        if (s.controller) SDL_GameControllerClose(s.controller);
        s = {nullptr, 0};
    }
}

int fe_controller_count() {
    int n = 0;
    for (const PadSlot& s : slots) n += s.controller != nullptr;
    return n;
}

// Counts occupied slots only, since n drops just when a slot has a controller. With slots 0 and 2
// filled, n = 1 gives slot 2; a negative n gives none.
SDL_GameController* fe_controller_nth(int n) {
    for (const PadSlot& s : slots)
        if (s.controller && n-- == 0) return s.controller;
    return nullptr;
}

const char* fe_controller_name(int n) {
    SDL_GameController* c = fe_controller_nth(n);
    const char* name = c ? SDL_GameControllerName(c) : nullptr;
    return name ? name : "none";
}

// The stick's length must pass the deadzone, then each axis is tested against 0.9 of it. With
// deadzone 0.5, (0.1, -0.6) has length 0.61 and gives only up, as 0.1 is below 0.45; (0.5, 0.5)
// gives down and right. Positive y is down, as in SDL.
uint32_t fe_stick_directions(float x, float y, float deadzone) {
    uint32_t bits = 0;
    if (std::sqrt(x * x + y * y) > deadzone) {
        float t = 0.9f * deadzone;
        if (y < -t) bits |= FE_NAV_UP;
        if (y > t) bits |= FE_NAV_DOWN;
        if (x < -t) bits |= FE_NAV_LEFT;
        if (x > t) bits |= FE_NAV_RIGHT;
    }
    return bits;
}

uint32_t fe_snapshot_directions(const PadSnapshot* pad, float deadzone) {
    if (!pad->present) return 0;
    uint32_t bits = fe_stick_directions(pad->left_x / 32767.0f, pad->left_y / 32767.0f, deadzone);
    if (pad->buttons[SDL_CONTROLLER_BUTTON_DPAD_UP]) bits |= FE_NAV_UP;
    if (pad->buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN]) bits |= FE_NAV_DOWN;
    if (pad->buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT]) bits |= FE_NAV_LEFT;
    if (pad->buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT]) bits |= FE_NAV_RIGHT;
    return bits;
}

// Without a controller the snapshot stays zeroed with present 0, which fe_snapshot_directions
// turns into no directions.
void fe_pad_snapshot(SDL_GameController* c, PadSnapshot* out) {
    *out = PadSnapshot{};
    if (!c) return;
    out->present = 1;
    out->left_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    out->left_y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    out->trigger_left = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    out->trigger_right = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    for (int b = 0; b < FE_PAD_BUTTON_COUNT; ++b)
        out->buttons[b] = SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b));
}

uint32_t fe_pad_directions(SDL_GameController* c, float deadzone) {
    PadSnapshot s;
    fe_pad_snapshot(c, &s);
    return fe_snapshot_directions(&s, deadzone);
}
