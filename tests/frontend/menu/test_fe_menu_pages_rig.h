// What the page tests share: a context with one profile "demo" and the real page
// builders installed, a stand-in adapter whose capability mask and gadget count the
// test sets, and lookups of a built page's rows.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_test_files.h"

// The stand-in adapter reports these.
extern uint32_t fe_pages_test_caps;
extern int32_t fe_pages_test_gadgets;
const AdapterDescriptor* fe_pages_test_adapter();

struct PagesFixture : ::testing::Test {
    FeFolders folders{"menu_pages"};
    std::unique_ptr<FeContext> ctx{new FeContext()};

    void SetUp() override {
        fe_menu_state_reset(ctx.get());
        fe_menu_pages_install();
        fe_pages_test_caps = 0;
        fe_pages_test_gadgets = 0;
        ctx->profile_count = 1;
        GameProfile& p = ctx->profiles[0];
        std::strcpy(p.game_id, "demo");
        std::strcpy(p.title, "Demo Game");
        std::strcpy(p.platform, "Arcade");
        std::strcpy(ctx->settings.theme, "arcade_gold");
    }
    void TearDown() override {
        for (auto& b : fe_menu_builders) b = nullptr;
        fe_menu_state_reset(nullptr);
    }

    GameProfile& profile() { return ctx->profiles[ctx->current]; }
    // The current profile bound to the stand-in adapter reporting caps (or to none),
    // with the flags derived as game selection derives them.
    void bind(bool with_adapter, uint32_t caps) {
        fe_pages_test_caps = caps;
        ctx->adapters[ctx->current] = with_adapter ? fe_pages_test_adapter() : nullptr;
        ctx->adapter = ctx->adapters[ctx->current];
        ctx->caps = with_adapter ? caps : 0;
        fe_derive_features(ctx.get());
    }
    // A fresh stack with the page of type on it.
    MenuPage* open(int32_t type, int32_t arg = 0) {
        fe_ui.depth = 0;
        fe_menu_push(type, arg);
        return fe_menu_top();
    }
};

std::vector<std::string> fe_page_labels(const MenuPage* page);
// The first item with this label, or none.
MenuItem* fe_page_find(MenuPage* page, const char* label);
// The text a row shows on the right: a choice's entry, else its value text.
std::string fe_page_shown(const MenuItem* item);
