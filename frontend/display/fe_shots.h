// Pictures written to files: PNGs of the whole rendered output ("--shot-at", the test
// script's "shot:"). The screenshots of the last game frame, which toast their result,
// are fe_screenshot_file.h's.
#pragma once
#include <SDL.h>

#include <cstddef>

// Reads back everything the renderer has drawn so far, the whole output including any
// letterbox bars, and writes it as a 4-channel PNG. 1 when written; on failure nothing
// is written and "shot: cannot write %s\n" goes to standard error.
int fe_render_shot_from(SDL_Renderer* renderer, const char* path);
// The same for the renderer the fonts draw with (the program's one renderer).
int fe_render_shot(const char* path);

// Writes 4-channel pixels as a PNG file in one step (through "<path>.tmp"): 1 when path
// now holds the whole image; 0 on any failure, with no file left behind.
int fe_png_write_file(const char* path, int w, int h, const void* rgba, int stride);
