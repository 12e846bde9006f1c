// The menu system's model: items and pages, the stack of at most ten pages, the list
// geometry that drawing and mouse hit-testing share, and the save-slot summaries the
// state pages show. What a page contains comes from the page builders registered in
// fe_menu_builders; what activating an item does lives in fe_menu_actions.h.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_file_browser.h"

struct FeContext;

enum MenuItemKind : int32_t {
    ITEM_ACTION = 0,
    ITEM_TOGGLE = 1,
    ITEM_CHOICE = 2,
    ITEM_SLIDER = 3,
    ITEM_INFO = 4,     // not selectable; arg 1 marks the header of the binding rows
    ITEM_BINDING = 5,
    ITEM_SLOT = 7,
};

enum MenuPageId : int32_t {
    PAGE_MAIN = 0,
    PAGE_PAUSE = 1,
    PAGE_GAME_SETTINGS = 2,
    PAGE_DISPLAY = 3,
    PAGE_CRT = 4,
    PAGE_AUDIO = 5,
    PAGE_CONTROLLER = 6,
    PAGE_GADGETS = 7,
    PAGE_GADGET = 8,
    PAGE_EXTRAS = 9,
    PAGE_ABOUT = 10,
    PAGE_GAME_ROM = 11,
    PAGE_BROWSER = 12,
    PAGE_LOAD_STATE = 13,
    PAGE_SAVE_STATE = 14,
    PAGE_CONFIRM = 15,
    PAGE_STATISTICS = 16,
};
constexpr int32_t FE_MENU_PAGE_TYPES = 17;

enum MenuAction : int32_t {
    ACT_NONE = 0,
    ACT_START = 1,
    ACT_CONTINUE = 2,
    ACT_LOAD_PAGE = 3,
    ACT_GAME_ROM_PAGE = 4,
    ACT_GAME_SETTINGS_PAGE = 5,
    ACT_DISPLAY_PAGE = 6,
    ACT_AUDIO_PAGE = 7,
    ACT_CONTROLLER_PAGE = 8,
    ACT_GADGETS_PAGE = 9,
    ACT_EXTRAS_PAGE = 10,
    ACT_ABOUT_PAGE = 11,
    ACT_EXIT = 12,
    ACT_RESUME = 13,
    ACT_RESTART = 14,
    ACT_SAVE_PAGE = 15,
    ACT_TO_MAIN = 16,
    ACT_APPLY_DISPLAY = 17,
    ACT_CRT_PAGE = 18,
    ACT_APPLY_AUDIO = 19,
    ACT_APPLY_DEVICE = 20,
    ACT_APPLY_BUFFER = 21,
    ACT_APPLY_SAVE = 22,
    ACT_APPLY_THEME = 23,
    ACT_APPLY_PRESET = 24,
    ACT_BIND = 25,
    ACT_BIND_MENU_BUTTON = 26,
    ACT_RESET_BINDINGS = 27,
    ACT_GADGET_PAGE = 28,
    ACT_GADGET_MOVE = 29,
    ACT_GADGET_RESET = 30,
    ACT_BROWSE_ROM = 31,
    ACT_SCAN_ROMS = 32,
    ACT_CLEAR_ROM = 33,
    ACT_CYCLE_GAME = 34,
    ACT_FOLDER_UP = 35,
    ACT_BROWSER_ENTRY = 36,
    ACT_USE_FOLDER = 37,
    ACT_BROWSE_IMAGE = 38,
    ACT_LOAD_SLOT = 39,
    ACT_SAVE_SLOT = 40,
    ACT_SCREENSHOT = 41,
    ACT_SCREENSHOT_FOLDER = 42,
    ACT_RESET_SETTINGS = 43,
    ACT_STATISTICS_PAGE = 44,
    ACT_CONFIRM_YES = 45,
    ACT_CONFIRM_NO = 46,
    ACT_APPLY_AUTOSAVE = 47,
    ACT_APPLY_FULLSCREEN = 48,
    ACT_DELETE_STATE = 49,  // only a confirm_action: the question before a state is deleted
};

// Slider value texts.
constexpr int32_t FE_SLIDER_PERCENT = 0, FE_SLIDER_2DP = 1, FE_SLIDER_MS = 2;

struct MenuItem {
    int32_t kind;
    int32_t action;
    int32_t arg;          // slot, control, gadget or browser entry index, or a marker
    char label[72];
    char value[96];       // empty for none
    float* fvalue;        // what a slider edits
    int32_t* ivalue;      // what a toggle or a choice edits
    float min, max;
    float step;
    int32_t format;       // FE_SLIDER_*
    int32_t choice_count;
    const char* const* choices;
    int32_t disabled;     // drawn dimmed; activating it shows the hint
    char hint[160];
};

constexpr int32_t FE_MENU_MAX_ITEMS = 56;
constexpr int32_t FE_MENU_MAX_DEPTH = 10;

struct MenuPage {
    int32_t type;   // MenuPageId
    int32_t arg;    // the gadget index of the single-gadget page
    char title[64];
    MenuItem items[FE_MENU_MAX_ITEMS];
    int32_t count;
    int32_t selected;
    float scroll;   // index of the first visible row
    float cursor;   // row the highlight is drawn at; follows selected smoothly
};

constexpr int32_t FE_SLOT_UNREADABLE = 3;

// The menu system's one set of module state; fe_ui_init zeroes all of it.
struct MenuState {
    FeContext* ctx;
    MenuPage pages[FE_MENU_MAX_DEPTH];
    int32_t depth;
    int32_t pause_mode;     // 1 over a running game, 0 in the start menu
    double anim_progress;   // page transition, 0 to 1
    double anim_dir;        // +1 after a push, -1 after a pop
    int32_t result;         // the menu result; 0 while the menu runs
    int32_t result_slot;
    SDL_Texture* slot_textures[10];
    int32_t slot_status[10];  // 0 no state, 1 state without thumbnail, 2 with thumbnail,
                              // FE_SLOT_UNREADABLE a file this version cannot read
    int64_t slot_time[10];
    double slot_playtime[10];
    uint32_t slot_frames[10];
    int32_t slots_loaded;
    // Binding capture, gadget placement and the confirmation question.
    int32_t binding_column;   // 0 "KEY 1", 1 "KEY 2", 2 "PAD"
    int32_t rebind_control;   // -1 the menu button; -2 after a capture ended
    int32_t rebind_column;
    int32_t rebinding;
    int32_t placing_gadget;   // gadget index + 1 while it is moved, else 0
    char confirm_text[160];
    int32_t confirm_action;
    int32_t confirm_arg;      // the slot of ACT_DELETE_STATE
    // Choice indexes and lists the page builders keep.
    int32_t autosave_index;
    int32_t device_index;
    int32_t buffer_index;
    int32_t theme_index;
    char theme_names[8][32];
    int32_t theme_count;
    char device_names[10][160];
    int32_t device_count;
    const char* preset_names[3];
    // The file browser.
    char browser_dir[512];
    int32_t browser_images;   // 1 picking a wallpaper image, 0 a ROM set
    BrowserEntry browser_entries[FE_BROWSER_MAX_ENTRIES];
    int32_t browser_count;
};

extern MenuState fe_ui;

// Fills a page's title and items from the frontend state. One per page type; a type
// without a builder is built empty.
using MenuPageBuilder = void (*)(MenuPage* page);
extern MenuPageBuilder fe_menu_builders[FE_MENU_PAGE_TYPES];

// Zeroes the menu state (destroying any slot thumbnails) and sets its context.
void fe_menu_state_reset(FeContext* ctx);

// Pushes a page of type and builds it; ignored at depth 10.
void fe_menu_push(int32_t type, int32_t arg);
// Pops the top page, rebuilds the one below and saves the settings; nothing at depth 1.
void fe_menu_pop();
// Rebuilds a page from the current state, keeping its selection on a selectable item.
void fe_menu_build(MenuPage* page);
// The top page, or none when the stack is empty.
MenuPage* fe_menu_top();

// Appends items; none when the page is full.
MenuItem* fe_menu_add_action(MenuPage* page, int32_t action, const char* label, const char* value);
MenuItem* fe_menu_add_info(MenuPage* page, const char* label, const char* value);
// Appends a zero-filled item of kind and action with its label, for the other kinds.
MenuItem* fe_menu_add_item(MenuPage* page, int32_t kind, int32_t action, const char* label);

struct MenuLayout {
    float x, top, width, row_h;
    int32_t rows;
};
// The list geometry of a page type on a logical screen of height h (width 1280).
MenuLayout fe_menu_layout_for(int32_t type, int32_t h);
// The same for the logical height in use (720 before the first frame).
MenuLayout fe_menu_layout(int32_t type);
// The item under (x, y) of a screen of height h, or -1.
int32_t fe_menu_hit_test_for(const MenuPage* page, float x, float y, int32_t h);
int32_t fe_menu_hit_test(const MenuPage* page, float x, float y);

// Reloads the ten save-slot summaries of the current game.
void fe_menu_load_slots();
