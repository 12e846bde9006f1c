// The menu system's entry points: the start menu before a game and the pause menu over
// a running game, and the results they return to the play loop and the frame end.
#pragma once
#include <cstdint>

struct FeContext;

// Menu results (3 is never produced).
constexpr int32_t MENU_QUIT = 1;        // leave the program (no game running)
constexpr int32_t MENU_PLAY = 2;        // start the game from power-on
constexpr int32_t MENU_PLAY_SLOT = 4;   // start by replaying the returned slot
constexpr int32_t MENU_RESUME = 5;      // continue the running game
constexpr int32_t MENU_RESTART = 6;     // restart the running game from power-on
constexpr int32_t MENU_TO_MAIN = 7;     // leave the running game for the start menu
constexpr int32_t MENU_EXIT_GAME = 8;   // leave the program from the running game
constexpr int32_t MENU_SAVE_SLOT = 9;   // write the running game's state to the slot

// Sets the menu system's context and clears all of its state; once, before any menu.
void fe_ui_init(FeContext* ctx);
// Both run until the menu produces a result; slot_out (may be none) receives the slot
// of results 4 and 9.
int32_t fe_start_menu(FeContext* ctx, int32_t* slot_out);
int32_t fe_pause_menu(FeContext* ctx, int32_t* slot_out);
// Puts the window in desktop fullscreen or windowed mode by the setting, sets vsync,
// drops the display's cached textures and loads the theme the settings name (the
// profile's when they name none).
void fe_apply_display_settings(FeContext* ctx);
// The save-slot summaries the menus show are out of date (a game was selected).
void fe_menu_slots_stale();
