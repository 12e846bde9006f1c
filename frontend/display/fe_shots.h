// Pictures written to files: PNGs of the whole rendered output ("--shot-at", the test
// script's "shot:") and screenshots of the last game frame into the data folder's
// "screenshots" (F12, the menu action).
#pragma once
#include <SDL.h>

#include <cstddef>

struct FeContext;

// Reads back everything the renderer has drawn so far, the whole output including any
// letterbox bars, and writes it as a 4-channel PNG. 1 when written; on failure nothing
// is written and "shot: cannot write %s\n" goes to standard error.
int fe_render_shot_from(SDL_Renderer* renderer, const char* path);
// The same for the renderer the fonts draw with (the program's one renderer).
int fe_render_shot(const char* path);

// Writes 4-channel pixels as a PNG file in one step (through "<path>.tmp"): 1 when path
// now holds the whole image; 0 on any failure, with no file left behind.
int fe_png_write_file(const char* path, int w, int h, const void* rgba, int stride);

// Results of fe_screenshot_take.
constexpr int FE_SHOT_WRITTEN = 1, FE_SHOT_NO_FRAME = 0, FE_SHOT_FAILED = -1;

// "%s/%s-%s.png" of "<data>/screenshots" (created), the game id and the local time
// "%Y%m%d-%H%M%S", with "-2", "-3" ... before ".png" when that file exists already.
// 1 when the path fits.
int fe_screenshot_path(const char* game_id, char* out, size_t cap);
// Writes the last game frame to a new screenshot file; path (when given) receives the
// file name. FE_SHOT_NO_FRAME when no frame was drawn yet.
int fe_screenshot_take(FeContext* ctx, char* path, size_t cap);
// The menu's screenshot action: toasts "Screenshot saved: %s", "No frame to capture" or,
// when a frame exists but the file cannot be written, "Screenshot failed".
void fe_screenshot_action(FeContext* ctx);
