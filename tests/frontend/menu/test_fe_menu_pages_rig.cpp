/*
 * Supplies one adapter whose callbacks read two globals, so a test changes the mask or gadget
 * count without building another adapter, and finds rows by walking a built page up to its count.
 */
#include "test_fe_menu_pages_rig.h"

uint32_t fe_pages_test_caps;
int32_t fe_pages_test_gadgets;

namespace {

uint32_t caps() { return fe_pages_test_caps; }
int32_t gadget_count() { return fe_pages_test_gadgets; }
int32_t gadget_describe(int32_t index, uint8_t[8], const char** name, int64_t* value, int32_t*) {
    static const char* const NAMES[] = {"Lives", "Stage", "Bombs"};
    // The limit is the number of names and not fe_pages_test_gadgets, so with a count above 3 the
    // calls for the further gadgets return -1.
    if (index < 0 || index >= 3) return -1;
    *name = NAMES[index];
    *value = 0;
    return 0;
}

const AdapterDescriptor STAND_IN = {1, "stand-in", "stand-in runtime", caps, nullptr, nullptr,
                                    gadget_count, gadget_describe, nullptr, nullptr, nullptr, nullptr};

}  // namespace

const AdapterDescriptor* fe_pages_test_adapter() { return &STAND_IN; }

std::vector<std::string> fe_page_labels(const MenuPage* page) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < page->count; ++i) out.push_back(page->items[i].label);
    return out;
}

MenuItem* fe_page_find(MenuPage* page, const char* label) {
    for (int32_t i = 0; i < page->count; ++i)
        if (std::strcmp(page->items[i].label, label) == 0) return &page->items[i];
    return nullptr;
}

std::string fe_page_shown(const MenuItem* item) {
    if (!item) return "<no row>";
    if (item->kind == ITEM_CHOICE) return fe_menu_choice_text(item);
    return item->value;
}
