/*
 * Checks the main, pause, load, save and confirm pages and the texts for slot names and save
 * times. Save slots are real files: write_slot() puts a state of the game "demo" where
 * fe_state_path() points, and the pages read summaries of these files into fe_ui. The summaries
 * stay until slots_loaded is cleared, so a test that changes files after a page has read them must
 * clear it before the next open(). Tests that compare time texts hold a UtcClock, because the
 * texts are in local time.
 */
#include <ctime>
#include <limits>

#include "fe_dirs.h"
#include "fe_state_bytes.h"
#include "fe_state_file.h"
#include "test_fe_menu_pages_rig.h"

namespace {

// Local time is UTC for the life of the object, so save times have one text.
struct UtcClock {
    ScopedEnv env{{"TZ", "UTC"}};
    // The member env is built before this body runs, so tzset() already reads TZ as UTC. Without
    // the call, the C library may go on using a zone it read earlier.
    UtcClock() { tzset(); }
    ~UtcClock() { tzset(); }
};

constexpr int64_t T0 = 1700000000;  // 2023-11-14 22:13:20 UTC

// Writes a readable state file. The slot is the file's number and not the number in its label: 0
// is the autosave, 1 the quick save and 2 is "Slot 1". A failed ASSERT leaves only this helper,
// and the calling test carries on.
void write_slot(int slot, int64_t saved_time, double playtime) {
    StateBytes s;
    s.saved_time = saved_time;
    s.playtime = playtime;
    char dir[900], path[900];
    ASSERT_TRUE(fe_state_dir("demo", dir, sizeof dir));
    // The folder has to exist before the file can be written into it.
    fe_make_dirs(dir);
    ASSERT_TRUE(fe_state_path("demo", slot, path, sizeof path));
    fe_test_write(path, s.bytes());
}

using FeMenuPagesMain = PagesFixture;

// "Continue Game" and "Load Game" come and go together. They need an adapter, its replay and
// restart bits and the profile's consent, and each case after the first takes away one of these.
TEST_F(FeMenuPagesMain, MainMenuRowsFollowTheRomSetAndTheSaveStates) {
    const std::vector<std::string> full = {"Start Game",       "Continue Game",  "Load Game",
                                           "Game / ROM",       "Game Settings",  "Display Settings",
                                           "Audio Settings",   "Controller Settings", "Extras",
                                           "About",            "Exit Game"};
    const std::vector<std::string> no_states = {"Start Game",     "Game / ROM",     "Game Settings",
                                                "Display Settings", "Audio Settings", "Controller Settings",
                                                "Extras",         "About",          "Exit Game"};
    struct Case {
        bool adapter;
        uint32_t caps;
        int32_t save_states;
        const std::vector<std::string>* rows;
    };
    // 0x28F without 0x8 is 0x287, and 0x28F without 0x2 is 0x28D.
    const Case cases[] = {
        {true, 0x28F, 1, &full},        // the built-in adapter's mask
        {true, 0x28F, 0, &no_states},   // the profile leaves save states out
        {true, 0x287, 1, &no_states},   // no replay bit
        {true, 0x28D, 1, &no_states},   // no restart bit
        {false, 0, 1, &no_states},      // no adapter
    };
    ctx->rom_ok = 1;
    for (const Case& c : cases) {
        profile().save_states = c.save_states;
        // Comes after the profile change, since bind() derives the feature flags from the profile
        // and the mask together.
        bind(c.adapter, c.caps);
        MenuPage* page = open(PAGE_MAIN);
        EXPECT_STREQ(page->title, "MAIN MENU");
        EXPECT_EQ(fe_page_labels(page), *c.rows) << std::hex << c.caps << " " << c.save_states;
    }
}

TEST_F(FeMenuPagesMain, WithoutARomSetStartingIsRefusedWithItsHint) {
    profile().save_states = 1;
    bind(true, 0x28F);
    // With a save present, "Continue Game" and "Load Game" can only be disabled for want of a ROM
    // set, not for want of a save.
    write_slot(4, T0, 10);
    struct Case {
        int32_t rom_ok;
        const char* start_value;
        const char* start_hint;
        const char* rom_value;
        int32_t disabled;
        int32_t selected;
    };
    // Index 3 is "Game / ROM", after the start, continue and load rows. Without a ROM set the page
    // opens there, past the three disabled rows.
    const Case cases[] = {
        {1, "", "Begin a new game from power-on.", "Ready", 0, 0},
        {0, "ROM needed", "Select a valid ROM set first (Game / ROM).", "Not set", 1, 3},
    };
    for (const Case& c : cases) {
        ctx->rom_ok = c.rom_ok;
        MenuPage* page = open(PAGE_MAIN);
        MenuItem* start = fe_page_find(page, "Start Game");
        ASSERT_NE(start, nullptr);
        EXPECT_STREQ(start->value, c.start_value);
        EXPECT_STREQ(start->hint, c.start_hint);
        EXPECT_EQ(start->disabled, c.disabled);
        EXPECT_EQ(fe_page_find(page, "Continue Game")->disabled, c.disabled);  // a save exists
        EXPECT_EQ(fe_page_find(page, "Load Game")->disabled, c.disabled);
        EXPECT_STREQ(fe_page_find(page, "Game / ROM")->value, c.rom_value);
        EXPECT_EQ(page->selected, c.selected);  // "Game / ROM" when there is no ROM set
    }
}

TEST_F(FeMenuPagesMain, ContinuePicksTheNewestSlotAndTheLowerOneOnATie) {
    UtcClock utc;
    profile().save_states = 1;
    bind(true, 0x28F);
    ctx->rom_ok = 1;

    // This first build reads the summaries while no slot file exists, and the argument -1 stands
    // for no slot.
    MenuPage* page = open(PAGE_MAIN);
    MenuItem* cont = fe_page_find(page, "Continue Game");
    EXPECT_STREQ(cont->value, "no saves yet");
    EXPECT_EQ(cont->arg, -1);
    EXPECT_EQ(cont->disabled, 1);
    EXPECT_STREQ(cont->hint, "Resume the most recent save state (rebuilt by replaying your inputs).");

    // Slots 3 and 5 share the newest time T0, and the lower one wins although it is written later.
    // Slot 8 is one second older, which the minute in the shown text would not reveal, so the full
    // times must be compared.
    write_slot(0, T0 - 60, 1);
    write_slot(2, T0 - 3600, 1);
    write_slot(5, T0, 1);
    write_slot(3, T0, 1);  // the same second as slot 5
    write_slot(8, T0 - 1, 1);
    // The summaries are kept until they are marked stale.
    page = open(PAGE_MAIN);
    EXPECT_EQ(fe_page_find(page, "Continue Game")->arg, -1);

    // Makes the next build read the files again. Slot 3 then wins and is shown as "Slot 2",
    // because labels run one behind slot numbers from slot 2 on.
    fe_ui.slots_loaded = 0;
    page = open(PAGE_MAIN);
    cont = fe_page_find(page, "Continue Game");
    EXPECT_EQ(cont->arg, 3);
    EXPECT_STREQ(cont->value, "Slot 2  2023-11-14 22:13");
    EXPECT_EQ(cont->disabled, 0);
    EXPECT_EQ(cont->action, ACT_CONTINUE);

    // Only the summary in memory is changed. slots_loaded stays set, so the rebuild uses this
    // value and does not read the files again. One second later is still 22:13 in the text.
    fe_ui.slot_time[0] = T0 + 1;  // the autosave is newest
    fe_menu_build(page);
    EXPECT_EQ(fe_page_find(page, "Continue Game")->arg, 0);
    EXPECT_STREQ(fe_page_find(page, "Continue Game")->value, "Autosave  2023-11-14 22:13");
}

TEST(FeMenuPagesText, SlotNamesAndSaveTimes) {
    UtcClock utc;
    const std::pair<int32_t, const char*> names[] = {
        {0, "Autosave"}, {1, "Quick save"}, {2, "Slot 1"}, {5, "Slot 4"}, {9, "Slot 8"}};
    char out[48];
    for (const auto& [slot, name] : names) {
        fe_menu_slot_name(slot, out, sizeof out);
        EXPECT_STREQ(out, name) << slot;
    }
    // T0 falls on second 20 of its minute, so 39 seconds more give 22:13:59 and 40 give 22:14:00.
    // Zero is a time like any other and not a mark for "no time".
    const std::pair<int64_t, const char*> times[] = {
        {0, "1970-01-01 00:00"},
        {T0, "2023-11-14 22:13"},
        {T0 + 39, "2023-11-14 22:13"},  // minutes are not rounded up
        {T0 + 40, "2023-11-14 22:14"},
        {std::numeric_limits<int64_t>::max(), "?"},  // beyond any calendar year
    };
    for (const auto& [t, text] : times) {
        fe_menu_save_time_text(t, out, sizeof out);
        EXPECT_STREQ(out, text) << t;
    }
}

TEST_F(FeMenuPagesMain, LoadStateListsTenSlotsAndDisablesEmptyOnes) {
    UtcClock utc;
    write_slot(1, T0, 3725.9);   // 1 h 2 min 5 s, the fraction dropped
    // 86400 seconds are one day, so the date moves on while the clock time stays.
    write_slot(4, T0 + 86400, 59);
    // A play time that is not a number is shown as 00:00:00, and the slot can still be loaded.
    write_slot(6, T0, std::numeric_limits<double>::quiet_NaN());
    write_slot(7, T0, 1e300);    // kept to what the hour field holds
    write_slot(9, T0, 1);
    char path[900];
    ASSERT_TRUE(fe_state_path("demo", 9, path, sizeof path));
    // Replaces the good state in slot 9 with text that cannot be read, to tell "unreadable" from
    // "empty".
    fe_test_write(path, "FRS1 but broken");

    MenuPage* page = open(PAGE_LOAD_STATE);
    EXPECT_STREQ(page->title, "LOAD STATE");
    ASSERT_EQ(page->count, 10);
    EXPECT_EQ(fe_page_labels(page),
              (std::vector<std::string>{"Autosave", "Quick save", "Slot 1", "Slot 2", "Slot 3", "Slot 4",
                                        "Slot 5", "Slot 6", "Slot 7", "Slot 8"}));
    // One value per slot number. The play time 1e300 is cut to 2147483647 seconds, the largest
    // 32-bit signed value: 596523 hours, 14 minutes and 7 seconds.
    const char* values[10] = {"empty", "2023-11-14 22:13   01:02:05", "empty", "empty",
                              "2023-11-15 22:13   00:00:59", "empty", "2023-11-14 22:13   00:00:00",
                              "2023-11-14 22:13   596523:14:07", "empty", "unreadable"};
    for (int32_t slot = 0; slot < 10; ++slot) {
        const MenuItem& item = page->items[slot];
        EXPECT_EQ(item.kind, ITEM_SLOT);
        EXPECT_EQ(item.action, ACT_LOAD_SLOT);
        EXPECT_EQ(item.arg, slot);
        EXPECT_STREQ(item.value, values[slot]) << slot;
        // Empty and unreadable slots are both disabled here.
        const bool saved = slot == 1 || slot == 4 || slot == 6 || slot == 7;
        EXPECT_EQ(item.disabled, saved ? 0 : 1) << slot;
    }
    // A file this version cannot read is not offered, and says what a save there does.
    EXPECT_STREQ(page->items[9].hint, "This version cannot read it; a save here keeps it as slot9.state.bad.");
    // The page opens on the first state that can be loaded, past the empty autosave.
    EXPECT_EQ(page->selected, 1);
}

TEST_F(FeMenuPagesMain, LoadStateOpensOnTheFirstLoadableSlotOrTheFirstRow) {
    struct Case {
        std::vector<int> saved;
        int32_t selected;
    };
    // Row and slot numbers are equal on the load page, so selected can be read as a slot: with 5
    // and 7 saved it is 5, and with nothing saved it stays 0.
    const Case cases[] = {{{}, 0}, {{0, 5}, 0}, {{5, 7}, 5}, {{9}, 9}};
    for (const Case& c : cases) {
        for (int slot = 0; slot < 10; ++slot) {
            char path[900];
            ASSERT_TRUE(fe_state_path("demo", slot, path, sizeof path));
            // Clears the files of the case before. A slot that has no file makes the call fail,
            // which does no harm.
            std::remove(path);
        }
        for (int slot : c.saved) write_slot(slot, T0, 1);
        fe_ui.slots_loaded = 0;
        EXPECT_EQ(open(PAGE_LOAD_STATE)->selected, c.selected) << c.selected;
    }
    // The save page keeps its first row.
    EXPECT_EQ(open(PAGE_SAVE_STATE)->selected, 0);
}

TEST_F(FeMenuPagesMain, SaveStateHasNineSlotsAndNoAutosave) {
    UtcClock utc;
    // An autosave exists and must still not appear, since the player cannot save to slot 0.
    write_slot(0, T0, 5);
    write_slot(3, T0, 5);
    MenuPage* page = open(PAGE_SAVE_STATE);
    EXPECT_STREQ(page->title, "SAVE STATE");
    ASSERT_EQ(page->count, 9);
    for (int32_t i = 0; i < 9; ++i) {
        const MenuItem& item = page->items[i];
        EXPECT_EQ(item.kind, ITEM_SLOT);
        EXPECT_EQ(item.action, ACT_SAVE_SLOT);
        // Without the autosave row, row i stands for slot i + 1: the state in slot 3 shows in row
        // 2, and the last row is slot 9, labelled "Slot 8".
        EXPECT_EQ(item.arg, i + 1);
        EXPECT_EQ(item.disabled, 0);
        EXPECT_STREQ(item.value, i + 1 == 3 ? "2023-11-14 22:13   00:00:05" : "empty") << i;
    }
    EXPECT_STREQ(page->items[0].label, "Quick save");
    EXPECT_STREQ(page->items[8].label, "Slot 8");

    // A slot this version cannot read is shown as such and can be saved to.
    char path[900];
    ASSERT_TRUE(fe_state_path("demo", 5, path, sizeof path));
    fe_test_write(path, "FRS2");
    // The page above has already read the summaries, in which slot 5 was empty. Unlike on the load
    // page, the unreadable slot stays enabled.
    fe_ui.slots_loaded = 0;
    page = open(PAGE_SAVE_STATE);
    EXPECT_STREQ(page->items[4].value, "unreadable");
    EXPECT_EQ(page->items[4].disabled, 0);
}

TEST_F(FeMenuPagesMain, PauseMenuRowsFollowTheAdapter) {
    struct Case {
        bool adapter;
        uint32_t caps;
        int32_t gadgets;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {true, 0x28F, 1,
         {"Resume Game", "Restart Game", "Save State", "Load State", "Display Settings", "Audio Settings",
          "Controller Configuration", "Gadgets", "Take Screenshot", "Return to Main Menu", "Exit Game"}},
        {true, 0x2, 0,  // restart without replay: no save states
         {"Resume Game", "Restart Game", "Display Settings", "Audio Settings", "Controller Configuration",
          "Take Screenshot", "Return to Main Menu", "Exit Game"}},
        {false, 0, 1,
         {"Resume Game", "Display Settings", "Audio Settings", "Controller Configuration", "Gadgets",
          "Take Screenshot", "Return to Main Menu", "Exit Game"}},
    };
    // The profile allows save states in all three cases, so missing state rows are due to the
    // adapter or its mask. The gadgets row follows the profile, even without an adapter.
    profile().save_states = 1;
    for (const Case& c : cases) {
        profile().gadgets = c.gadgets;
        bind(c.adapter, c.caps);
        MenuPage* page = open(PAGE_PAUSE);
        EXPECT_STREQ(page->title, "PAUSED");
        EXPECT_EQ(fe_page_labels(page), c.rows) << std::hex << c.caps;
    }
    // Still bound as in the last case, without an adapter. The three rows looked up here are
    // present in every case above.
    MenuPage* page = open(PAGE_PAUSE);
    EXPECT_EQ(fe_page_find(page, "Controller Configuration")->action, ACT_CONTROLLER_PAGE);
    EXPECT_EQ(fe_page_find(page, "Take Screenshot")->action, ACT_SCREENSHOT);
    EXPECT_EQ(fe_page_find(page, "Exit Game")->action, ACT_EXIT);
}

TEST_F(FeMenuPagesMain, ConfirmAsksThePendingQuestionAndStartsOnYes) {
    // The page takes its question from this text, so it must be in place before the page is
    // opened.
    std::strcpy(fe_ui.confirm_text, "Reset all settings for this game?");
    MenuPage* page = open(PAGE_CONFIRM);
    EXPECT_STREQ(page->title, "CONFIRM");
    ASSERT_EQ(page->count, 3);
    EXPECT_EQ(page->items[0].kind, ITEM_INFO);
    EXPECT_STREQ(page->items[0].label, "Reset all settings for this game?");
    EXPECT_EQ(page->items[1].action, ACT_CONFIRM_YES);
    EXPECT_STREQ(page->items[1].label, "Yes");
    EXPECT_EQ(page->items[2].action, ACT_CONFIRM_NO);
    EXPECT_STREQ(page->items[2].label, "No");
    // Row 0 is the question and cannot be chosen, so the page opens on "Yes".
    EXPECT_EQ(page->selected, 1);
}

}  // namespace
