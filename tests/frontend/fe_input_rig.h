// Synthetic events and a clean input module for the input tests.
#pragma once
#include <SDL.h>

#include <vector>

#include "fe_input.h"

inline SDL_Event fe_test_key(SDL_Scancode sc, int repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

inline SDL_Event fe_test_button(SDL_JoystickID which, int button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

inline SDL_Event fe_test_axis(SDL_JoystickID which, int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

inline void fe_test_send(const SDL_Event& e) { fe_input_event(&e); }

// Everything queued, oldest first; the queue is empty afterwards.
inline std::vector<int32_t> fe_test_drain() {
    std::vector<int32_t> out;
    while (int32_t c = fe_ui_command_pop()) out.push_back(c);
    return out;
}

// Ends any capture, empties the queue and the menu request, releases navigation and
// forgets the source.
inline void fe_test_reset_input() {
    fe_input_capture_begin();
    fe_test_send(fe_test_key(SDL_SCANCODE_ESCAPE));
    fe_test_drain();
    fe_input_menu_requested();
    fe_nav_step(0, 0);
    fe_input_set_source(nullptr, nullptr);
}
