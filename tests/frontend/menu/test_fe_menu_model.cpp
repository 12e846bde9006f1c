/*
 * Tests the menu's page stack, page building, row layout, hit testing, text cutting and save slot
 * summaries without running the menu loop. The stack tests point the whole builder table at one
 * builder that reads two global vectors, so a test fills the vectors first, then pushes or
 * rebuilds a page and reads the outcome from the top page or fe_ui. The layout and hit tests need
 * no fixture because they pass the screen height in directly. The text and slot tests create a
 * renderer, and the slot test also writes state files for the menu to summarise.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_menu_model.h"
#include "fe_render_rig.h"
#include "fe_state_file.h"
#include "fe_test_files.h"
#include "fe_text_fit.h"

namespace {

// What the test builder puts on a page: one item per kind, ITEM_ACTION items carrying
// the given actions in order.
std::vector<int32_t> page_kinds;
// May be shorter than page_kinds: rows past its end get ACT_NONE.
std::vector<int32_t> page_actions;

// Reads the vectors on every build, so changing page_kinds and calling fe_menu_build gives an open
// page a different set of rows. It sets neither title nor selection; those come from the menu code
// under test.
void test_builder(MenuPage* page) {
    for (size_t i = 0; i < page_kinds.size(); ++i) {
        int32_t action = i < page_actions.size() ? page_actions[i] : ACT_NONE;
        fe_menu_add_item(page, page_kinds[i], action, ("item " + std::to_string(i)).c_str());
    }
}

// The builder table and fe_ui are global and outlive a test, so TearDown resets both. It runs
// before the ctx member is destroyed, so the menu state lets go while the context still exists.
struct MenuFixture : ::testing::Test {
    std::unique_ptr<FeContext> ctx{new FeContext()};
    void SetUp() override {
        fe_menu_state_reset(ctx.get());
        for (auto& b : fe_menu_builders) b = test_builder;
        page_kinds.assign(4, ITEM_ACTION);
        page_actions.clear();
    }
    void TearDown() override {
        for (auto& b : fe_menu_builders) b = nullptr;
        fe_menu_state_reset(nullptr);
    }
};

using FeMenuStack = MenuFixture;

TEST_F(FeMenuStack, PushBeyondTenIsIgnoredAndPopStopsAtTheFirstPage) {
    ctx->rom_ok = 1;
    // The loop index is also the page argument, so the argument on top tells which pushes were
    // kept: 0 to 9 fill the ten places, 10 and 11 are dropped.
    for (int i = 0; i < 12; ++i) fe_menu_push(i == 0 ? PAGE_MAIN : PAGE_EXTRAS, i);
    EXPECT_EQ(fe_ui.depth, 10);
    EXPECT_EQ(fe_menu_top()->arg, 9);  // the tenth push's page stays on top
    EXPECT_EQ(fe_ui.anim_dir, 1);

    fe_menu_pop();
    EXPECT_EQ(fe_ui.depth, 9);
    EXPECT_EQ(fe_ui.anim_dir, -1);
    // From depth 9, eight pops reach the first page; the other twelve must leave it in place.
    for (int i = 0; i < 20; ++i) fe_menu_pop();
    EXPECT_EQ(fe_ui.depth, 1);
    EXPECT_EQ(fe_menu_top()->type, PAGE_MAIN);
    EXPECT_STREQ(fe_menu_top()->title, "MAIN MENU");
}

TEST_F(FeMenuStack, MainPageWithoutRomSetOpensOnItsRomRow) {
    // The labels are neutral, so only ACT_GAME_ROM_PAGE marks row 2 as the ROM row.
    page_actions = {ACT_START, ACT_LOAD_PAGE, ACT_GAME_ROM_PAGE, ACT_EXIT};
    ctx->rom_ok = 0;
    fe_menu_push(PAGE_MAIN, 0);
    EXPECT_EQ(fe_menu_top()->selected, 2);
    EXPECT_EQ(fe_menu_top()->cursor, 2);

    fe_menu_state_reset(ctx.get());
    ctx->rom_ok = 1;
    fe_menu_push(PAGE_MAIN, 0);
    EXPECT_EQ(fe_menu_top()->selected, 0);
}

// The result matches clamping the old index to the new rows, then moving forward past information
// rows. With {A, I, I} and old index 1, rows 1 and 2 are both information, so the selection ends
// on the last row, 2, and does not turn back to the action at 0. It can therefore rest on an
// information row.
TEST_F(FeMenuStack, RebuildKeepsTheSelectionOnASelectableItem) {
    struct Case {
        std::vector<int32_t> kinds;
        int32_t old_selected, expected;
    };
    const int32_t A = ITEM_ACTION, I = ITEM_INFO;
    const Case cases[] = {
        {{A, A, A, A}, 2, 2},
        {{A, A, A}, 5, 2},          // the old last item disappeared: new last item
        {{A, A, A}, -4, 0},
        {{I, I, A, A}, 0, 2},       // forward past information rows
        {{A, A, I, I}, 3, 3},       // only information rows after it: the last one
        {{A, I, I}, 1, 2},
        {{}, 3, 0},
    };
    fe_menu_push(PAGE_EXTRAS, 0);
    for (const Case& c : cases) {
        page_kinds = c.kinds;
        MenuPage* page = fe_menu_top();
        page->selected = c.old_selected;
        // A fractional scroll position, which has to survive each rebuild, even the one that
        // leaves no rows.
        page->scroll = 1.5f;
        fe_menu_build(page);
        EXPECT_EQ(page->selected, c.expected) << c.old_selected << " of " << c.kinds.size();
        EXPECT_EQ(page->count, static_cast<int32_t>(c.kinds.size()));
        EXPECT_EQ(page->scroll, 1.5f);
    }
}

TEST_F(FeMenuStack, ConfirmPageStartsOnYesAndUnknownTypesAreEmpty) {
    page_kinds = {ITEM_INFO, ITEM_ACTION, ITEM_ACTION};
    fe_menu_push(PAGE_CONFIRM, 0);
    MenuPage* page = fe_menu_top();
    EXPECT_EQ(page->selected, 1);
    // A confirm page goes back to its first selectable row on each build, so a selection moved to
    // 2 is lost here, while PAGE_EXTRAS keeps a valid one.
    page->selected = 2;
    fe_menu_build(page);
    EXPECT_EQ(page->selected, 1);

    // The table's entries all point at test_builder, which would add three rows, so a count of 0
    // shows that no builder ran for type 40.
    fe_menu_push(40, 0);
    EXPECT_EQ(fe_menu_top()->count, 0);
    EXPECT_EQ(fe_menu_top()->selected, 0);
}

TEST_F(FeMenuStack, PagesHoldAtMost56ItemsAndTextsAreCut) {
    page_kinds.clear();
    fe_menu_push(PAGE_EXTRAS, 0);
    MenuPage* page = fe_menu_top();
    for (int i = 0; i < 60; ++i) fe_menu_add_action(page, ACT_START, "x", nullptr);
    EXPECT_EQ(page->count, 56);
    // A full page returns null instead of an item, so callers that write through the result must
    // stay within the limit.
    EXPECT_EQ(fe_menu_add_info(page, "y", "z"), nullptr);

    page->count = 0;
    const std::string long_text(300, 'q');
    MenuItem* item = fe_menu_add_action(page, ACT_START, long_text.c_str(), long_text.c_str());
    EXPECT_EQ(std::string(item->label), std::string(71, 'q'));
    EXPECT_EQ(std::string(item->value), std::string(95, 'q'));
    EXPECT_EQ(item->kind, ITEM_ACTION);
    EXPECT_EQ(fe_menu_add_info(page, "a", nullptr)->kind, ITEM_INFO);
}

// The row count is (height - top - 84) / row height, rounded down and at least 3. The main page at
// 720 gives (720 - 162 - 84) / 50 = 9.48, so 9; load state at 300 gives 66 / 92, which is raised
// to 3.
TEST(FeMenuLayout, RowsAndListsByPageAndScreenHeight) {
    struct Case {
        int32_t type, h;
        float x, top, width, row_h;
        int32_t rows;
    };
    const Case cases[] = {
        {PAGE_DISPLAY, 720, 140, 150, 1000, 54, 9},   // (720 - 150 - 84) / 54 = 9.0
        {PAGE_DISPLAY, 800, 140, 150, 1000, 54, 10},
        {PAGE_LOAD_STATE, 720, 140, 150, 1000, 92, 5},
        {PAGE_SAVE_STATE, 800, 140, 150, 1000, 92, 6},
        {PAGE_MAIN, 720, 70, 162, 560, 50, 9},        // 474 / 50
        {PAGE_PAUSE, 720, 330, 170, 620, 54, 8},      // 466 / 54
        {PAGE_CONFIRM, 800, 330, 170, 620, 54, 10},   // 546 / 54
        {PAGE_LOAD_STATE, 300, 140, 150, 1000, 92, 3},  // never below 3
    };
    for (const Case& c : cases) {
        MenuLayout l = fe_menu_layout_for(c.type, c.h);
        EXPECT_EQ(l.x, c.x) << c.type;
        EXPECT_EQ(l.top, c.top) << c.type;
        EXPECT_EQ(l.width, c.width) << c.type;
        EXPECT_EQ(l.row_h, c.row_h) << c.type;
        EXPECT_EQ(l.rows, c.rows) << c.type << " at " << c.h;
    }
}

// The row is (y - 150) / 54 plus the scroll, and x may miss the list by 10 pixels on either side.
// The bottom edge, 150 + 9 * 54 = 636, still counts, so it yields row 9 although nine rows are
// visible. With scroll 4 the same y gives 13, past the 12 items, hence -1.
TEST(FeMenuLayout, HitTestFindsTheRowUnderThePoint) {
    std::unique_ptr<MenuPage> page(new MenuPage());
    page->type = PAGE_DISPLAY;  // x 140..1140, top 150, rows of 54, 9 visible at 720
    page->count = 12;
    struct Case {
        float x, y, scroll;
        int32_t index;
    };
    const Case cases[] = {
        {500, 150, 0, 0},   {500, 203, 0, 0},  {500, 204, 0, 1},  {131, 300, 0, 2},
        {129, 300, 0, -1},  {1150, 300, 0, 2}, {1151, 300, 0, -1}, {500, 149, 0, -1},
        {500, 635, 0, 8},   {500, 636, 0, 9},  {500, 637, 0, -1}, {500, 160, 3, 3},
        {500, 636, 4, -1},  {500, 580, 4, 11},
    };
    for (const Case& c : cases) {
        page->scroll = c.scroll;
        EXPECT_EQ(fe_menu_hit_test_for(page.get(), c.x, c.y, 720), c.index) << c.x << "," << c.y;
    }
}

TEST(FeMenuTextFit, ShortTextsStayWholeAndLongOnesAreCutWithDots) {
    RenderRig rig(64, 64);
    ASSERT_TRUE(rig.ok());
    char out[64];
    fe_text_fit(out, sizeof out, 24, 1, "abc");  // too wide, but under 4 characters
    EXPECT_STREQ(out, "abc");
    fe_text_fit(out, sizeof out, 24, 1000, "State saved");
    EXPECT_STREQ(out, "State saved");
    // The limit is the exact width of the expected result, which shows that a text just as wide as
    // the limit is accepted.
    const float w = fe_text_width(0, 24, "abc...");
    fe_text_fit(out, sizeof out, 24, w, "abcdefg");  // shortened once
    EXPECT_STREQ(out, "abc...");
    // Even the dots are wider than 1, so cutting stops there and the result can exceed the limit.
    fe_text_fit(out, sizeof out, 24, 1, "abcdefghij");
    EXPECT_STREQ(out, "...");
}

TEST_F(FeMenuStack, SlotSummariesFollowTheStateFiles) {
    FeFolders folders("menu_slots");
    // The state files below are written under this game id, so the profile has to carry it for the
    // menu to find them.
    ctx->profile_count = 1;
    std::strcpy(ctx->profiles[0].game_id, "demo");
    RenderRig rig(32, 32);
    ASSERT_TRUE(rig.ok());
    ctx->renderer = rig.renderer;

    std::vector<uint32_t> pixels(320 * 240, 0xFF00FF00u);
    FrameDesc frame{};
    frame.pixels = pixels.data();
    frame.width = 320;
    frame.height = 240;
    frame.pitch = 320 * 4;
    // Slot 3 is saved with a picture and slot 5 without one, which gives status 2 and 1 below.
    ASSERT_EQ(fe_state_write("demo", 3, &frame, nullptr), 1);
    ASSERT_EQ(fe_state_write("demo", 5, nullptr, nullptr), 1);
    char path[900];
    ASSERT_TRUE(fe_state_path("demo", 7, path, sizeof path));
    fe_test_write(path, "FRS1 but broken");

    fe_menu_load_slots();
    EXPECT_EQ(fe_ui.slots_loaded, 1);
    for (int slot = 0; slot < 10; ++slot) {
        // Slot 7 holds a file this version cannot read: no time, no picture.
        const int32_t expected = slot == 3 ? 2 : slot == 5 ? 1 : slot == 7 ? FE_SLOT_UNREADABLE : 0;
        EXPECT_EQ(fe_ui.slot_status[slot], expected) << slot;
        EXPECT_EQ(fe_ui.slot_textures[slot] != nullptr, slot == 3) << slot;
        EXPECT_EQ(fe_ui.slot_time[slot] != 0, slot == 3 || slot == 5) << slot;
    }
    // The 320 x 240 frame comes back as a picture of half the size in each direction.
    int w = 0, h = 0;
    SDL_QueryTexture(fe_ui.slot_textures[3], nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 120);

    std::remove(path);
    ASSERT_TRUE(fe_state_path("demo", 3, path, sizeof path));
    std::remove(path);
    // Loading again must replace the old summary: slot 3 loses both its status and its texture
    // once its file is gone.
    fe_menu_load_slots();
    EXPECT_EQ(fe_ui.slot_status[3], 0);
    EXPECT_EQ(fe_ui.slot_textures[3], nullptr);
    // The rig is local to this test and is destroyed before TearDown runs, so the reset there
    // would come too late.
    fe_menu_state_reset(nullptr);  // the textures go before the renderer does
}

}  // namespace
