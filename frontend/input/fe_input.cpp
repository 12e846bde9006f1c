// Input words, suppression while menus show, the UI command queue, controller menu
// navigation with auto-repeat, rebinding capture and the event handling behind them.
#include "fe_input.h"

namespace {

// Both pointers are borrowed, not copied: what they point to must stay valid until
// fe_input_set_source replaces them. While either is null, fe_input_read reports no input.
const GameProfile* source_profile;
InputBindings* source_bindings;

int suppressed = 1;  // game input starts suppressed, until the first run begins
// Per player, the bits still held since the game resumed; fe_input_live hides them until they are
// released.
uint32_t held_mask[2];

// Ring buffer: equal indices mean empty, so one entry stays unused and it holds at most
// FE_UI_QUEUE_SIZE - 1 commands.
int32_t queue[FE_UI_QUEUE_SIZE];
int queue_write, queue_read;
// Kept apart from the queue, so a menu request survives both a full queue and the clearing in
// fe_input_suppress.
int menu_request;

uint32_t nav_held;
uint32_t nav_deadline[4];  // ms; 0 = not held

// kind is 0 for a keyboard scancode and 1 for a controller code. active stays set after a capture,
// so input remains diverted from the menus until the result is taken or cancelled, and a further
// press before that replaces it.
struct Capture {
    int active, captured;
    int32_t kind, code;
};
Capture capture;

constexpr int16_t TRIGGER_PRESSED = 16000;  // trigger as a game button
constexpr int16_t TRIGGER_CAPTURED = 24000; // trigger taken as a new binding
constexpr float NAV_DEADZONE = 0.55f;
constexpr uint32_t NAV_FIRST_REPEAT_MS = 380, NAV_REPEAT_MS = 85;

void push(int32_t command) {
    int next = (queue_write + 1) % FE_UI_QUEUE_SIZE;
    if (next == queue_read) return;  // full: the command is lost
    queue[queue_write] = command;
    queue_write = next;
}

void push_menu() {
    push(UI_MENU);
    menu_request = 1;
}

// The trigger codes are compared with analog values; other codes must lie inside the button array,
// so a negative, unbound code is never pressed.
bool pad_pressed(int32_t code, const PadSnapshot& pad) {
    if (code == PAD_LT) return pad.trigger_left > TRIGGER_PRESSED;
    if (code == PAD_RT) return pad.trigger_right > TRIGGER_PRESSED;
    return code >= 0 && code < FE_PAD_BUTTON_COUNT && pad.buttons[code];
}

// Scancode 0 is SDL's unknown key and counts as unbound.
bool key_held(int32_t key, const uint8_t* keyboard, int key_count) {
    return key > 0 && key < key_count && keyboard[key];
}

void key_down(const SDL_KeyboardEvent& k) {
    SDL_Scancode sc = k.keysym.scancode;
    if (capture.active) {
        // Auto-repeat of a key already down when the capture began must not become the binding.
        if (k.repeat) return;
        // Escape cancels the capture, so it can't be bound this way.
        if (sc == SDL_SCANCODE_ESCAPE) {
            capture = Capture{};
            return;
        }
        capture = {1, 1, 0, sc};
        return;
    }
    switch (sc) {
        case SDL_SCANCODE_UP: push(UI_UP); break;
        case SDL_SCANCODE_DOWN: push(UI_DOWN); break;
        case SDL_SCANCODE_LEFT: push(UI_LEFT); break;
        case SDL_SCANCODE_RIGHT: push(UI_RIGHT); break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_KP_ENTER: push(UI_OK); break;
        case SDL_SCANCODE_BACKSPACE: push(UI_BACK); break;
        case SDL_SCANCODE_PAGEUP: push(UI_PAGE_UP); break;
        case SDL_SCANCODE_PAGEDOWN: push(UI_PAGE_DOWN); break;
        case SDL_SCANCODE_DELETE: push(UI_X); break;
        case SDL_SCANCODE_TAB: push(UI_Y); break;
        case SDL_SCANCODE_ESCAPE:
            // The other keys may repeat to scroll a list, but a held Escape asks for the menu only
            // once.
            if (!k.repeat) push_menu();
            break;
        default: break;
    }
}

bool other_held(SDL_JoystickID which, SDL_GameControllerButton button) {
    SDL_GameController* c = SDL_GameControllerFromInstanceID(which);
    return c && SDL_GameControllerGetButton(c, button);
}

void button_down(const SDL_ControllerButtonEvent& b) {
    int32_t button = b.button;
    if (capture.active) {
        capture = {1, 1, 1, button};
        return;
    }
    // A bound menu button takes over from Guide, which then does nothing unless it is the bound
    // button itself.
    if (source_bindings && source_bindings->menu_pad >= 0) {
        if (button == source_bindings->menu_pad) {
            push_menu();
            return;
        }
        if (button == SDL_CONTROLLER_BUTTON_GUIDE) return;
    } else if (button == SDL_CONTROLLER_BUTTON_GUIDE) {
        push_menu();
        return;
    }
    // Neither button does anything alone. Whichever goes down second finds the other held on the
    // same controller and opens the menu, so the order of the two doesn't matter.
    if (button == SDL_CONTROLLER_BUTTON_START || button == SDL_CONTROLLER_BUTTON_BACK) {
        SDL_GameControllerButton other = button == SDL_CONTROLLER_BUTTON_START
                                             ? SDL_CONTROLLER_BUTTON_BACK
                                             : SDL_CONTROLLER_BUTTON_START;
        if (other_held(b.which, other)) push_menu();
        return;
    }
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: push(UI_OK); break;
        case SDL_CONTROLLER_BUTTON_B: push(UI_BACK); break;
        case SDL_CONTROLLER_BUTTON_X: push(UI_X); break;
        case SDL_CONTROLLER_BUTTON_Y: push(UI_Y); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: push(UI_PAGE_UP); break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: push(UI_PAGE_DOWN); break;
        default: break;
    }
}

void axis_motion(const SDL_ControllerAxisEvent& a) {
    // Capturing needs a deeper pull than playing: a trigger at 20000 counts as pressed in the game
    // but is not taken as a binding. Stick movement is never captured.
    if (!capture.active || a.value <= TRIGGER_CAPTURED) return;
    if (a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) capture = {1, 1, 1, PAD_LT};
    else if (a.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) capture = {1, 1, 1, PAD_RT};
}

}  // namespace

void fe_input_set_source(const GameProfile* profile, InputBindings* bindings) {
    source_profile = profile;
    source_bindings = bindings;
}

// Builds one word per player from the given state alone, without asking SDL. The keyboard feeds
// player 1 only; each player's pad adds its directions and the buttons bound to it, and both
// players share the same pad bindings.
void fe_input_words(const GameProfile* profile, const InputBindings* bindings,
                    const uint8_t* keyboard, int key_count, const PadSnapshot pads[2],
                    uint32_t words[2]) {
    for (int p = 0; p < 2; ++p) {
        const PadSnapshot& pad = pads[p];
        uint32_t bits = fe_snapshot_directions(&pad, bindings->deadzone);
        for (int j = 0; j < profile->control_count && j < FE_MAX_CONTROLS; ++j) {
            uint32_t b = profile->controls[j].bits;
            bool pressed = false;
            if (p == 0 && keyboard)
                pressed = key_held(bindings->keys[j].key1, keyboard, key_count) ||
                          key_held(bindings->keys[j].key2, keyboard, key_count);
            // Directions come from sticks and D-pads only, never from a button binding.
            if (!pressed && !(b & 0xF) && pad.present && bindings->pad[j] >= 0)
                pressed = pad_pressed(bindings->pad[j], pad);
            if (pressed) bits |= b;
        }
        words[p] = bits;
    }
}

void fe_input_read(uint32_t words[2]) {
    if (!source_profile || !source_bindings) {
        words[0] = words[1] = 0;
        return;
    }
    int key_count = 0;
    const uint8_t* keyboard = SDL_GetKeyboardState(&key_count);
    PadSnapshot pads[2];
    // The first two connected pads play, whichever slots they are in; if the first is unplugged,
    // the second moves up to player 1.
    fe_pad_snapshot(fe_controller_nth(0), &pads[0]);
    fe_pad_snapshot(fe_controller_nth(1), &pads[1]);
    fe_input_words(source_profile, source_bindings, keyboard, key_count, pads, words);
}

void fe_input_peek(uint32_t words[2]) { fe_input_read(words); }

// Returns 1 with zero words while suppressed, otherwise 0. If bit 0x10 was held at resume and 0x30
// is held now, the game sees 0x20. Once 0x10 is released it leaves the mask, and the next press
// gets through.
int fe_input_live(uint32_t words[2]) {
    if (suppressed) {
        words[0] = words[1] = 0;
        return 1;
    }
    uint32_t now[2];
    fe_input_peek(now);
    for (int p = 0; p < 2; ++p) {
        words[p] = now[p] & ~held_mask[p];
        held_mask[p] &= now[p];
    }
    return 0;
}

void fe_input_suppress(int on) {
    on = on != 0;
    // Repeating the current state must not empty the queue or mask buttons pressed since the game
    // resumed.
    if (on == suppressed) return;
    suppressed = on;
    // Commands queued on one side of the switch must not act on the other.
    queue_read = queue_write = 0;
    // Whatever is held as the game resumes (the button that closed the menu, say)
    // reaches the game only after it is released and pressed again.
    if (!on) fe_input_peek(held_mask);
}

int32_t fe_ui_command_pop() {
    if (queue_read == queue_write) return 0;
    int32_t c = queue[queue_read];
    queue_read = (queue_read + 1) % FE_UI_QUEUE_SIZE;
    return c;
}

// Reading clears the request, so each one is reported once.
int fe_input_menu_requested() {
    int r = menu_request;
    menu_request = 0;
    return r;
}

// Bit i of held belongs to commands[i], so the order of both must match. A direction held from
// 1000 ms is sent at once, again at the first step from 1380 on, then at least 85 ms after each
// repeat. Deadlines count from the current step, so a late call sends one command, not a burst.
void fe_nav_step(uint32_t held, uint32_t now) {
    static const int32_t commands[4] = {UI_UP, UI_DOWN, UI_LEFT, UI_RIGHT};
    for (int i = 0; i < 4; ++i) {
        if (!(held & (1u << i))) {
            nav_deadline[i] = 0;
        } else if (nav_deadline[i] == 0) {
            push(commands[i]);
            nav_deadline[i] = now + NAV_FIRST_REPEAT_MS;
        } else if (now >= nav_deadline[i]) {
            push(commands[i]);
            nav_deadline[i] = now + NAV_REPEAT_MS;
        }
    }
    nav_held = held;
}

// Merges the directions of all connected pads, so any of them can steer the menu, and two pushing
// the same way share one repeat timer.
void fe_nav_poll() {
    uint32_t held = 0;
    for (int n = 0; n < FE_MAX_PADS; ++n)
        if (SDL_GameController* c = fe_controller_nth(n)) held |= fe_pad_directions(c, NAV_DEADZONE);
    fe_nav_step(held, SDL_GetTicks());
}

uint32_t fe_nav_held() { return nav_held; }

void fe_input_event(const SDL_Event* e) {
    switch (e->type) {
        case SDL_KEYDOWN: key_down(e->key); break;
        case SDL_CONTROLLERAXISMOTION: axis_motion(e->caxis); break;
        case SDL_CONTROLLERBUTTONDOWN: button_down(e->cbutton); break;
        // In an added event SDL's which is a device index; in a removed event it is an instance
        // id.
        case SDL_CONTROLLERDEVICEADDED: fe_controller_added(e->cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: fe_controller_removed(e->cdevice.which); break;
        default: break;
    }
}

// Also discards an earlier result that was never taken.
void fe_input_capture_begin() { capture = {1, 0, 0, 0}; }

// Returns 0 until something was captured. Taking the result ends the capture, so presses reach the
// menus again.
int fe_input_capture_take(int32_t* kind, int32_t* code) {
    if (!capture.captured) return 0;
    if (kind) *kind = capture.kind;
    if (code) *code = capture.code;
    capture = Capture{};
    return 1;
}

void fe_input_capture_cancel() { capture = Capture{}; }

int fe_input_rebinding_active() { return capture.active; }
