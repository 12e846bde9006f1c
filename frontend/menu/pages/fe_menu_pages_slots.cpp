// The save-slot pages: LOAD STATE (the autosave and the nine numbered slots) and SAVE
// STATE (slots 1-9), with the slot names and time texts the other pages share.
#include <cstdio>
#include <ctime>

#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_menu_pages_items.h"
#include "fe_platform.h"
#include "fe_state_file.h"
#include "fe_strings.h"

namespace {

// Play time from a state file is outside the program's control: anything that is not a
// positive number counts as 0, and it is kept within what the hour field can hold.
int32_t whole_seconds(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= 2147483647.0) return 2147483647;
    return static_cast<int32_t>(seconds);
}

void add_slot_row(MenuPage* page, int32_t slot, int32_t action, bool disable_empty) {
    char name[32];
    fe_menu_slot_name(slot, name, sizeof name);
    MenuItem* item = fe_menu_add_item(page, ITEM_SLOT, action, name);
    if (!item) return;
    item->arg = slot;
    if (disable_empty && fe_ui.slot_time[slot] == 0) item->disabled = 1;
    if (fe_ui.slot_status[slot] == 0) {
        fe_copy_cut(item->value, sizeof item->value, "empty");
        return;
    }
    char when[48];
    fe_menu_save_time_text(fe_ui.slot_time[slot], when, sizeof when);
    const int32_t t = whole_seconds(fe_ui.slot_playtime[slot]);
    std::snprintf(item->value, sizeof item->value, "%s   %02d:%02d:%02d", when, t / 3600, t / 60 % 60,
                  t % 60);
}

void ensure_slots() {
    if (!fe_ui.slots_loaded) fe_menu_load_slots();
}

}  // namespace

void fe_menu_slot_name(int32_t slot, char* out, size_t cap) {
    if (slot == FE_STATE_SLOT_AUTOSAVE) fe_copy_cut(out, cap, "Autosave");
    else if (slot == FE_STATE_SLOT_QUICK) fe_copy_cut(out, cap, "Quick save");
    else std::snprintf(out, cap, "Slot %d", slot - 1);
}

void fe_menu_save_time_text(int64_t seconds, char* out, size_t cap) {
    std::tm local{};
    const bool ok = fe_plat_local_time(seconds, &local) != 0;
    if (!ok || std::strftime(out, cap, "%Y-%m-%d %H:%M", &local) == 0) fe_copy_cut(out, cap, "?");
}

int32_t fe_menu_newest_slot() {
    int32_t best = -1;
    for (int32_t slot = 0; slot < FE_STATE_MENU_SLOTS; ++slot) {
        const int64_t t = fe_ui.slot_time[slot];
        if (t != 0 && (best < 0 || t > fe_ui.slot_time[best])) best = slot;
    }
    return best;
}

void fe_page_load_state(MenuPage* page) {
    ensure_slots();
    for (int32_t slot = 0; slot < FE_STATE_MENU_SLOTS; ++slot) add_slot_row(page, slot, ACT_LOAD_SLOT, true);
}

void fe_page_save_state(MenuPage* page) {
    ensure_slots();
    for (int32_t slot = 1; slot < FE_STATE_MENU_SLOTS; ++slot) add_slot_row(page, slot, ACT_SAVE_SLOT, false);
}
