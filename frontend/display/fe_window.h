// The window's two modes, windowed and desktop fullscreen. Fullscreen is asked of the
// window manager; where none answers (a bare X session, usual for a cabinet) the window
// keeps its size while SDL already counts the whole display, and everything drawn for
// that size is cut off. Switching here waits for the window to really get the size SDL
// reports and, when nobody gives it that size, gives it that size itself. The windowed
// size is kept while the window is fullscreen: it is the one the settings save.
#pragma once
#include <SDL.h>

// The window was just created at w x h (fullscreen already, or not).
void fe_window_init(SDL_Window* window, int w, int h);
// Desktop fullscreen (on nonzero) or windowed; nothing when the window already is so.
void fe_window_set_fullscreen(SDL_Window* window, int on);
// The window's size in windowed mode: its size now, or the one it had before it went
// fullscreen.
void fe_window_windowed_size(SDL_Window* window, int* w, int* h);

// Called before the window's renderer is made. SDL's software renderer draws into the
// window's surface, and on X11 SDL would show that surface through a texture of an
// OpenGL renderer of its own: without a GPU that is a second renderer in software,
// which at 1920 x 1200 costs more than the whole frame. The X server's shared-memory
// image shows the same pixels for a fraction of that, so it is asked for there, unless
// the environment chose (SDL_FRAMEBUFFER_ACCELERATION). Other drivers are left alone:
// some have no surface of their own.
void fe_window_before_renderer();
