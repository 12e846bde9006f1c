// The test script (FE_UI_SCRIPT): comma-separated tokens played one at a time into the
// menus, each followed by a few idle passes, so a run can be driven without a user.
// The position persists across menu runs: one script can cross a start menu, a game
// and its pause menu.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_actions.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"
#include "fe_strings.h"

namespace {

struct CommandToken {
    const char* name;
    int32_t command;
};
const CommandToken COMMANDS[] = {
    {"up", UI_UP},         {"down", UI_DOWN},       {"left", UI_LEFT}, {"right", UI_RIGHT},
    {"ok", UI_OK},         {"back", UI_BACK},       {"menu", UI_MENU}, {"pgup", UI_PAGE_UP},
    {"pgdn", UI_PAGE_DOWN}, {"x", UI_X},            {"y", UI_Y},
};

// The number after prefix in token, when token is prefix and nothing but decimal digits
// that make a number in [lo, hi).
bool number_after(const char* token, const char* prefix, long lo, long hi, long* out) {
    const size_t n = std::strlen(prefix);
    if (std::strncmp(token, prefix, n) != 0) return false;
    const char* digits = token + n;
    if (*digits < '0' || *digits > '9') return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(digits, &end, 10);
    if (errno != 0 || *end != 0 || v < lo || v >= hi) return false;
    *out = v;
    return true;
}

void push_key(long scancode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
}

void push_pad_button(long button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 0;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

// Runs one token and gives the passes to wait after it.
int32_t run_token(const char* token) {
    MenuFrameState& s = fe_menu_frame;
    long n = 0;
    if (std::strncmp(token, "shot:", 5) == 0) {
        fe_copy_cut(s.shot_name, sizeof s.shot_name, token + 5);
        s.shot_pending = 1;
        return FE_SCRIPT_WAIT_SHOT;
    }
    if (std::strcmp(token, "wait") == 0) return FE_SCRIPT_WAIT_LONG;
    if (std::strcmp(token, "quit") == 0) {
        fe_ui.result = fe_ui.pause_mode ? MENU_EXIT_GAME : MENU_QUIT;
        return s.script_wait;
    }
    // Only real scancodes and buttons: anything else would index past the input
    // module's tables when the event is handled.
    if (number_after(token, "key:", 1, SDL_NUM_SCANCODES, &n)) {
        push_key(n);
        return FE_SCRIPT_WAIT;
    }
    if (number_after(token, "padbtn:", 0, SDL_CONTROLLER_BUTTON_MAX, &n)) {
        push_pad_button(n);
        return FE_SCRIPT_WAIT;
    }
    for (const CommandToken& c : COMMANDS)
        if (std::strcmp(token, c.name) == 0) {
            // A capture waits for a real key or button; commands would not reach it.
            if (!fe_ui.rebinding) fe_menu_command(c.command);
            return FE_SCRIPT_WAIT;
        }
    return FE_SCRIPT_WAIT;
}

}  // namespace

void fe_menu_script_begin(const char* script) {
    MenuFrameState& s = fe_menu_frame;
    if (!script || s.script_pos) return;
    fe_copy_cut(s.script_buf, sizeof s.script_buf, script);
    s.script_pos = s.script_buf;
    s.script_wait = 0;
}

void fe_menu_script_step() {
    MenuFrameState& s = fe_menu_frame;
    if (!s.script_pos) return;
    if (s.script_wait > 0) {
        s.script_wait -= 1;
        return;
    }
    if (!*s.script_pos) return;
    const char* comma = std::strchr(s.script_pos, ',');
    const size_t len = comma ? static_cast<size_t>(comma - s.script_pos) : std::strlen(s.script_pos);
    char token[FE_SCRIPT_TOKEN_CAP];
    const size_t kept = len < sizeof token - 1 ? len : sizeof token - 1;
    std::memcpy(token, s.script_pos, kept);
    token[kept] = 0;
    s.script_pos += len;
    if (*s.script_pos == ',') s.script_pos += 1;
    s.script_wait = run_token(token);
}

int fe_menu_script_done() {
    const MenuFrameState& s = fe_menu_frame;
    return !s.script_pos || (!*s.script_pos && s.script_wait < 1);
}
