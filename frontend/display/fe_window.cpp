#include "fe_window.h"

#include <cstring>

#include "fe_window_x11.h"

namespace {

// How long a window manager gets to carry out a switch before the window is sized here.
constexpr Uint32 SETTLE_MS = 300;
constexpr Uint32 POLL_MS = 10;

int windowed_w, windowed_h;
int windowed_x, windowed_y;
bool have_position;

bool is_fullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Waits until the X server has the window at w x h: true when it gets there in time.
bool reaches(SDL_Window* window, int w, int h) {
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        int rw = 0, rh = 0;
        if (!fe_x11_window_size(window, &rw, &rh)) return true;
        if (rw == w && rh == h) return true;
        if (SDL_GetTicks() - start >= SETTLE_MS) return false;
        SDL_Delay(POLL_MS);
    }
}

// After a switch SDL counts the size the window should have now: the display's, or the
// windowed size once more. Without a window manager the X window never gets it, so it
// is given that size here.
void settle(SDL_Window* window, bool fullscreen) {
    int rw, rh;
    if (!fe_x11_window_size(window, &rw, &rh)) return;  // elsewhere the platform sizes it
    if (fullscreen) {
        SDL_Rect r;
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display < 0 || SDL_GetDisplayBounds(display, &r) != 0) return;
        SDL_GetWindowSize(window, &r.w, &r.h);
        if (!reaches(window, r.w, r.h)) fe_x11_window_cover(window, r);
    } else if (!reaches(window, windowed_w, windowed_h)) {
        SDL_SetWindowSize(window, windowed_w, windowed_h);
        if (have_position)
            SDL_SetWindowPosition(window, windowed_x, windowed_y);
        else
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

}  // namespace

void fe_window_init(SDL_Window* window, int w, int h) {
    windowed_w = w;
    windowed_h = h;
    have_position = false;
    if (window && is_fullscreen(window)) settle(window, true);
}

void fe_window_set_fullscreen(SDL_Window* window, int on) {
    if (!window || (on != 0) == is_fullscreen(window)) return;
    if (on) {
        SDL_GetWindowSize(window, &windowed_w, &windowed_h);
        SDL_GetWindowPosition(window, &windowed_x, &windowed_y);
        have_position = true;
    }
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    settle(window, on != 0);
}

void fe_window_windowed_size(SDL_Window* window, int* w, int* h) {
    if (window && is_fullscreen(window) && windowed_w > 0 && windowed_h > 0) {
        *w = windowed_w;
        *h = windowed_h;
        return;
    }
    if (window) SDL_GetWindowSize(window, w, h);
}

void fe_window_before_renderer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}
