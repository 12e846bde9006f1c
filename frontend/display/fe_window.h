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
