// What the page builders share: appending the editable item kinds, the "On"/"Off"
// text, the current profile, and keeping a kept choice index inside its list.
#pragma once
#include <cstdint>

#include "fe_menu_model.h"

struct FeContext;
struct GameProfile;

MenuItem* fe_page_add_toggle(MenuPage* page, int32_t action, const char* label, int32_t* value);
MenuItem* fe_page_add_choice(MenuPage* page, int32_t action, const char* label, int32_t* value,
                             const char* const* choices, int32_t count);
MenuItem* fe_page_add_slider(MenuPage* page, int32_t action, const char* label, float* value,
                             float min, float max, float step, int32_t format);
// Sets the item's hint (cut to its capacity); nothing for no item.
void fe_page_hint(MenuItem* item, const char* hint);

const char* fe_page_on_off(int32_t value);
// The current profile, or none when no profile is loaded.
const GameProfile* fe_page_profile(const FeContext* ctx);
// An index kept from an earlier build is moved into 0 .. count - 1 (0 for an empty list).
void fe_page_clamp_index(int32_t* index, int32_t count);
