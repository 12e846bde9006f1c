// What the menus do: UI commands on the top page, activating items, adjusting and
// applying the settings that toggles, choices and sliders edit, and finishing a key or
// button binding capture. All work on the page stack of fe_menu_model.h.
#pragma once
#include <cstdint>

struct MenuItem;

// Applies one UI command (UI_UP ... UI_Y) to the top page.
void fe_menu_command(int32_t command);
// Activates an item: direction 0 for OK, -1 or +1 for left and right on the game chooser.
void fe_menu_action(MenuItem* item, int32_t direction);
// Steps a toggle, choice or slider by direction, applies it and rebuilds the top page.
void fe_menu_adjust(MenuItem* item, int32_t direction);
// Applies the setting an item edits, by its action.
void fe_menu_apply(MenuItem* item);
// Once per menu frame while a binding capture runs: takes the captured key or button
// into the bindings, or notices that the capture was cancelled.
void fe_menu_capture_poll();
// Removes the state file of slot, rebuilds the top page and toasts "State deleted" (or
// "State not deleted" when the file is still there).
void fe_menu_delete_state(int32_t slot);
// Saves the current game's settings and "frontend.json".
void fe_menu_save_settings();
// Rebuilds the top page, if any.
void fe_menu_rebuild();
