// Screenshots of the last game frame into the data folder's "screenshots" (F12, the
// menu action), written through fe_shots.h's PNG writer.
#pragma once
#include <cstddef>

struct FeContext;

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
