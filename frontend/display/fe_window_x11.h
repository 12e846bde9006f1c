// What the window module needs of X11 beyond SDL: the size the X server has given the
// window, and moving and sizing it where no window manager does. SDL loads the X11
// library at run time; these take its functions from it the same way, so the program
// links nothing more. On other video drivers they do nothing.
#pragma once
#include <SDL.h>

// The window's size as the X server has it, after every request sent so far was
// handled. False when the window is not an X11 window.
bool fe_x11_window_size(SDL_Window* window, int* w, int* h);
// Places the X window over r (root coordinates) and raises it. False when the window is
// not an X11 window.
bool fe_x11_window_cover(SDL_Window* window, const SDL_Rect& r);
