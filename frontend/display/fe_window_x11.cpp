/*
 * Asks the X server directly for a window's real geometry and can force a new one, bypassing what
 * SDL believes. Both calls first fetch a table of Xlib functions, filled once on first use, and
 * then the display and window handles from SDL. When either step fails they return false without
 * touching the window, which is also what the stubs of a build without SDL's X11 driver do.
 */
#include "fe_window_x11.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

struct Xlib {
    decltype(&XSync) sync;
    decltype(&XGetGeometry) get_geometry;
    decltype(&XMoveResizeWindow) move_resize;
    decltype(&XRaiseWindow) raise;
    decltype(&XFlush) flush;
};

// The library SDL's X11 driver has loaded already; never unloaded, as SDL keeps it.
const Xlib* xlib() {
    static Xlib x;
    static int state;  // 0 not tried, 1 loaded, -1 not available
    if (state != 0) return state > 0 ? &x : nullptr;
    // Marked as failed before trying, so a missing library or function is not looked up again on
    // later calls.
    state = -1;
    void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return nullptr;
    x.sync = reinterpret_cast<decltype(x.sync)>(SDL_LoadFunction(lib, "XSync"));
    x.get_geometry = reinterpret_cast<decltype(x.get_geometry)>(SDL_LoadFunction(lib, "XGetGeometry"));
    x.move_resize = reinterpret_cast<decltype(x.move_resize)>(SDL_LoadFunction(lib, "XMoveResizeWindow"));
    x.raise = reinterpret_cast<decltype(x.raise)>(SDL_LoadFunction(lib, "XRaiseWindow"));
    x.flush = reinterpret_cast<decltype(x.flush)>(SDL_LoadFunction(lib, "XFlush"));
    if (x.sync && x.get_geometry && x.move_resize && x.raise && x.flush) state = 1;
    return state > 0 ? &x : nullptr;
}

bool x11_handles(SDL_Window* window, Display** display, Window* xwindow) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in beforehand, or it refuses the request.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return *display != nullptr;
}

}  // namespace

bool fe_x11_window_size(SDL_Window* window, int* w, int* h) {
    Display* display;
    Window xwindow;
    const Xlib* x = xlib();
    if (!x || !x11_handles(window, &display, &xwindow)) return false;
    // False leaves events that have arrived in the queue, where SDL still finds them.
    x->sync(display, False);
    Window root;
    int gx, gy;
    unsigned gw, gh, border, depth;
    if (!x->get_geometry(display, xwindow, &root, &gx, &gy, &gw, &gh, &border, &depth)) return false;
    *w = static_cast<int>(gw);
    *h = static_cast<int>(gh);
    return true;
}

bool fe_x11_window_cover(SDL_Window* window, const SDL_Rect& r) {
    Display* display;
    Window xwindow;
    const Xlib* x = xlib();
    if (!x || r.w <= 0 || r.h <= 0 || !x11_handles(window, &display, &xwindow)) return false;
    x->move_resize(display, xwindow, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
    x->raise(display, xwindow);
    // Xlib buffers requests; without the flush the move and raise could wait there until some
    // later call sends them.
    x->flush(display);
    return true;
}

#else

bool fe_x11_window_size(SDL_Window*, int*, int*) { return false; }
bool fe_x11_window_cover(SDL_Window*, const SDL_Rect&) { return false; }

#endif
