// The table of page builders the menu model calls, one per page type.
#include "fe_menu_model.h"
#include "fe_menu_pages.h"

// Page types are the indexes of fe_menu_builders, so each line ties one PAGE_ constant to the
// function that fills that page. The order of the lines does not matter, but a new page type needs
// its own line. Run this before a builder is looked up; running it again stores the same pointers.
void fe_menu_pages_install() {
    fe_menu_builders[PAGE_MAIN] = fe_page_main;
    fe_menu_builders[PAGE_PAUSE] = fe_page_pause;
    fe_menu_builders[PAGE_GAME_SETTINGS] = fe_page_game_settings;
    fe_menu_builders[PAGE_DISPLAY] = fe_page_display;
    fe_menu_builders[PAGE_CRT] = fe_page_crt;
    fe_menu_builders[PAGE_AUDIO] = fe_page_audio;
    fe_menu_builders[PAGE_CONTROLLER] = fe_page_controller;
    fe_menu_builders[PAGE_GADGETS] = fe_page_gadgets;
    fe_menu_builders[PAGE_GADGET] = fe_page_gadget;
    fe_menu_builders[PAGE_EXTRAS] = fe_page_extras;
    fe_menu_builders[PAGE_ABOUT] = fe_page_about;
    fe_menu_builders[PAGE_GAME_ROM] = fe_page_game_rom;
    fe_menu_builders[PAGE_BROWSER] = fe_page_browser;
    fe_menu_builders[PAGE_LOAD_STATE] = fe_page_load_state;
    fe_menu_builders[PAGE_SAVE_STATE] = fe_page_save_state;
    fe_menu_builders[PAGE_CONFIRM] = fe_page_confirm;
    fe_menu_builders[PAGE_STATISTICS] = fe_page_statistics;
}
