// What the save-state code needs from modules that are not its own: toasts, the play
// time of the frame statistics, event pumping and the drawing of the restore progress.
// Start-up plugs the real functions in; a hook left empty is skipped (playtime: 0).
#pragma once
#include <cstdint>

struct FeContext;

struct SaveStateHooks {
    void (*toast)(FeContext* ctx, const char* text);
    double (*playtime)();
    // Handles the pending window events of a running game.
    void (*pump_events)(FeContext* ctx);
    // One frame of the restore progress: background, the panel of fe_restore_panel.h
    // for recorded of total frames, and the present.
    void (*draw_restore_progress)(FeContext* ctx, uint32_t recorded, uint32_t total);
};

// Copies the table; none empties it.
void fe_savestate_set_hooks(const SaveStateHooks* hooks);
const SaveStateHooks* fe_savestate_hooks();
