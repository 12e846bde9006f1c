// The menu pages: one builder per page type that fills its rows from the frontend
// state (the context, the current profile and its settings), and the small texts the
// drawing shares with them. The builders change nothing but the choice indexes and
// lists they keep in fe_ui.
#pragma once
#include <cstddef>
#include <cstdint>

struct MenuItem;
struct MenuPage;

// Fills fe_menu_builders with the page builders below.
void fe_menu_pages_install();

// The builders, by page.
void fe_page_main(MenuPage* page);
void fe_page_pause(MenuPage* page);
void fe_page_confirm(MenuPage* page);
void fe_page_load_state(MenuPage* page);
void fe_page_save_state(MenuPage* page);
void fe_page_game_settings(MenuPage* page);
void fe_page_display(MenuPage* page);
void fe_page_crt(MenuPage* page);
void fe_page_audio(MenuPage* page);
void fe_page_controller(MenuPage* page);
void fe_page_gadgets(MenuPage* page);
void fe_page_gadget(MenuPage* page);
void fe_page_extras(MenuPage* page);
void fe_page_about(MenuPage* page);
void fe_page_game_rom(MenuPage* page);
void fe_page_browser(MenuPage* page);
void fe_page_statistics(MenuPage* page);

// A save slot's name: 0 "Autosave", 1 "Quick save", n "Slot %d" with n - 1.
void fe_menu_slot_name(int32_t slot, char* out, size_t cap);
// A save time as "%Y-%m-%d %H:%M" in local time, "?" when it cannot be converted.
void fe_menu_save_time_text(int64_t seconds, char* out, size_t cap);
// The slot with the newest save time among slots 0-9 (the lower slot on equal times),
// -1 when none holds a state. Reads the loaded summaries.
int32_t fe_menu_newest_slot();
// The text a choice item shows: its entry for the value it edits, or "" when that value
// lies outside the list (a stored setting out of range, a list that became shorter).
const char* fe_menu_choice_text(const MenuItem* item);
